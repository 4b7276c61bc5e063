// The packaged detector files. A file's name ends in its window's size, and sometimes a colour plane.
#pragma once

namespace valmora::CascadePaths {

using Path = const char*;

// Names the packaged text files from which HOG detectors are loaded, grouped by denomination and
// side. A table passes a path to CascadeTable::Add together with a window size, and LoadDescriptor
// reads the file when the cascade is loaded. Nothing checks a path at compile time: a wrong one
// shows up as a logged error and no hits in a Cascade, or as an exception from LoadDescriptor. The
// plane in a name is not read by the loading code either, so whoever runs the detector has to
// supply that plane.
constexpr Path hog_5000_2010_back_48_84_rgb_r = "Cascades/Bnk5000/Back/5000_10_back_48_84_rgb_r.vect";
constexpr Path hog_5000_1997_back_48_84_rgb_r = "Cascades/Bnk5000/Back/5000_97_back_48_84_rgb_r.vect";
constexpr Path hog_5000_back_68_40 = "Cascades/Bnk5000/Back/5000_back_68_40.vect";
constexpr Path hog_5000_9710_back_rub_60_28 = "Cascades/Bnk5000/Back/5000_9710_back_rub_60_28.vect";
constexpr Path hog_5000_9710_back_r_40_48 = "Cascades/Bnk5000/Back/5000_9710_back_r_40_48.vect";
// The two years have windows of different heights here, 68 and 80, so each needs its own window
// size when it is set up; the pair cannot share one.
constexpr Path hog_5000_10_back_inside_28_68 = "Cascades/Bnk5000/Back/5000_10_back_inside_28_68.vect";
constexpr Path hog_5000_97_back_inside_28_80 = "Cascades/Bnk5000/Back/5000_97_back_inside_28_80.vect";
constexpr Path hog_5000_9710_front_full_60_44 = "Cascades/Bnk5000/Front/5000_9710_front_full_60_44.vect";
constexpr Path hog_5000_9710_front_rub_60_28 = "Cascades/Bnk5000/Front/5000_9710_front_rub_60_28.vect";
// In the tvr files the size stands before the last word, and this one also drops the years that
// the constant carries. Take the file's name as it is instead of deriving it from the constant. At
// 48 by 20 this is also the smallest window in the list: with the default blocks it has 11 by 4
// positions of 9 bins, 396 values.
constexpr Path hog_5000_9710_front_tvr_48_20 = "Cascades/Bnk5000/Front/5000_front_48_20_tvr.vect";
constexpr Path hog_5000_9710_front_r_40_48 = "Cascades/Bnk5000/Front/5000_9710_front_r_40_48.vect";
constexpr Path hog_5000_2010_front_52_68 = "Cascades/Bnk5000/Front/5000_10_front_52_68.vect";
constexpr Path hog_5000_1997_front_52_68 = "Cascades/Bnk5000/Front/5000_97_front_52_68.vect";

constexpr Path hog_2000_front_60_32 = "Cascades/Bnk2000/Front/2000_front_full_60_32.vect";
constexpr Path hog_2000_front_rub_56_28 = "Cascades/Bnk2000/Front/2000_front_rub_56_28.vect";
constexpr Path hog_2000_front_r_40_56 = "Cascades/Bnk2000/Front/2000_front_r_40_56.vect";
constexpr Path hog_2000_front_tvr_48_20 = "Cascades/Bnk2000/Front/2000_front_48_20_tvr.vect";
constexpr Path hog_2000_back_full_64_44 = "Cascades/Bnk2000/Back/2000_back_full_64_44.vect";
constexpr Path hog_2000_back_rub_56_28 = "Cascades/Bnk2000/Back/2000_back_rub_56_28.vect";
constexpr Path hog_2000_back_r_40_56 = "Cascades/Bnk2000/Back/2000_back_r_40_56.vect";

constexpr Path hog_1000_back_76_40 = "Cascades/Bnk1000/Back/1000_back_76_40.vect";
constexpr Path hog_1000_back_rub_60_28 = "Cascades/Bnk1000/Back/1000_back_rub_60_28.vect";
constexpr Path hog_1000_back_r_40_48 = "Cascades/Bnk1000/Back/1000_back_r_40_48.vect";
constexpr Path hog_1000_back_u_40_48 = "Cascades/Bnk1000/Back/1000_back_u_40_48.vect";
constexpr Path hog_1000_back_num_72_28 = "Cascades/Bnk1000/Back/1000_back_num_72_28.vect";
constexpr Path hog_1000_back_year_52_24 = "Cascades/Bnk1000/Back/1000_back_year_52_24.vect";
// The 2010 and 2004 files name the blue plane, but the 1997 one names none. A
// MultipleCascadeDetector hands the same prepared image to all its cascades, so detectors that
// need different input cannot go into one run.
constexpr Path hog_1000_2010_back_64_76_rgb_b = "Cascades/Bnk1000/Back/1000_10_back_64_76_rgb_b.vect";
constexpr Path hog_1000_2004_back_72_80_rgb_b = "Cascades/Bnk1000/Back/1000_04_back_72_80_rgb_b.vect";
constexpr Path hog_1000_1997_back_52_92 = "Cascades/Bnk1000/Back/1000_97_back_52_92.vect";
constexpr Path hog_1000_front_80_32 = "Cascades/Bnk1000/Front/1000_front_80_32.vect";
constexpr Path hog_1000_front_rub_60_28 = "Cascades/Bnk1000/Front/1000_front_rub_60_28.vect";
constexpr Path hog_1000_front_r_40_48 = "Cascades/Bnk1000/Front/1000_front_r_40_48.vect";
constexpr Path hog_1000_front_u_40_48 = "Cascades/Bnk1000/Front/1000_front_u_40_48.vect";
constexpr Path hog_1000_2010_front_76_48 = "Cascades/Bnk1000/Front/1000_10_front_76_48.vect";
constexpr Path hog_1000_2004_front_76_60 = "Cascades/Bnk1000/Front/1000_04_front_76_60.vect";
constexpr Path hog_1000_1997_front_76_48 = "Cascades/Bnk1000/Front/1000_97_front_76_48.vect";
constexpr Path hog_1000_9710_front_tvr_48_20 = "Cascades/Bnk1000/Front/1000_front_48_20_tvr.vect";

// The size in the name has to be repeated as the window in the table, as CascadesBack500_9704 does
// with {80, 44}. It fixes the descriptor's length: with 8 by 8 blocks, steps of 4 and one cell of
// 9 bins per block, there are 19 by 10 positions and 1710 values. OpenCV accepts a detector with
// one weight for each value, with or without a bias, so a file paired with another window's size
// generally does not fit.
constexpr Path hog_500_9704_back_fullbnk_80_44 = "Cascades/Bnk500/Back/500_9704_back_fullbnk_80_44.vect";
constexpr Path hog_500_9704_back_64_100 = "Cascades/Bnk500/Back/500_9704_back_64_100.vect";
// The two rings compete for the year. Their windows are equal, so neither can match a smaller ring
// than the other on the same image.
constexpr Path hog_500_04_back_ring_32_32 = "Cascades/Bnk500/Back/500_04_back_ring_32_32.vect";
constexpr Path hog_500_97_back_ring_32_32 = "Cascades/Bnk500/Back/500_97_back_ring_32_32.vect";
constexpr Path hog_500_back_nominal5_48_60 = "Cascades/Bnk500/Back/500_back_nominal5_48_60.vect";
constexpr Path hog_500_back_rubword_88_36 = "Cascades/Bnk500/Back/500_back_rubword_88_36.vect";
constexpr Path hog_500_back_r_40_48 = "Cascades/Bnk500/Back/500_back_r_40_48.vect";
// The 2010 back has a folder of its own, whereas the 2010 front lies with the other fronts.
constexpr Path hog_500_2010_back_full_72_48 = "Cascades/Bnk500/Back2010/500_10_back_full_72_48.vect";
constexpr Path hog_500_2010_back_rub_60_28 = "Cascades/Bnk500/Back2010/500_10_back_rub_60_28.vect";
constexpr Path hog_500_2010_back_r_40_48 = "Cascades/Bnk500/Back2010/500_10_back_r_40_48.vect";
constexpr Path hog_500_front_rubley_60_36 = "Cascades/Bnk500/Front/500_front_rubleyword_60_36.vect";
constexpr Path hog_500_front_r_40_48 = "Cascades/Bnk500/Front/500_front_r_40_48.vect";
constexpr Path hog_500_2010_front_92_40 = "Cascades/Bnk500/Front/500_10_front_92_40.vect";
constexpr Path hog_500_2004_front_80_36 = "Cascades/Bnk500/Front/500_04_front_80_36.vect";
constexpr Path hog_500_1997_front_80_36 = "Cascades/Bnk500/Front/500_97_front_80_36.vect";
// This file's name mixes upper and lower case and lists years that the constant omits. Asset
// lookups can be case-sensitive, so the spelling must match the packaged file exactly.
constexpr Path hog_500_front_leftbnkpart_76_68 =
    "Cascades/Bnk500/Front/500_Front_970410_BnkLeftPart_76_68.vect";
constexpr Path hog_500_front_9704_80_36 = "Cascades/Bnk500/Front/500_front_9704_80_36.vect";
constexpr Path hog_500_front_9704_left_60_68 = "Cascades/Bnk500/Front/500_front_9704_left_60_68.vect";
constexpr Path hog_500_front_num_68_36 = "Cascades/Bnk500/Front/500_front_num_68_36.vect";
constexpr Path hog_500_9710_front_tvr_48_20 = "Cascades/Bnk500/Front/500_front_48_20_tvr.vect";

constexpr Path hog_200_front_full_60_44 = "Cascades/Bnk200/Front/200_front_60_44_full.vect";
constexpr Path hog_200_back_full_60_44 = "Cascades/Bnk200/Back/200_back_60_44_full.vect";

constexpr Path hog_100_0497_front_76_72 = "Cascades/Bnk100/Front/100_0497_front_leftpart_76_72.vect";
// The 2004 front has a red and a green detector with the same 72 by 60 window. For 1997 only the
// green one has that window, so the green pair is the one that matches in both size and plane.
constexpr Path hog_100_2004_front_72_60_rgb_r = "Cascades/Bnk100/Front/100_2004_front_72_60_rgb_r.vect";
constexpr Path hog_100_1997_front_56_64 = "Cascades/Bnk100/Front/100_1997_front_56_64.vect";
constexpr Path hog_100_2004_front_72_60_rgb_g = "Cascades/Bnk100/Front/100_2004_front_72_60_rgb_g.vect";
constexpr Path hog_100_1997_front_72_60_rgb_g = "Cascades/Bnk100/Front/100_1997_front_72_60_rgb_g.vect";
constexpr Path hog_100_front_num_68_40 = "Cascades/Bnk100/Front/100_front_num_68_40.vect";
constexpr Path hog_100_0497_back_rightpart_68_72 = "Cascades/Bnk100/Back/100_0497_back_rightpart_68_72.vect";
// A tall, narrow window: a search like DetectHogMultiSize, which needs levels larger than the
// window both ways, gets no level from an image of 100 rows or fewer, however wide it is.
constexpr Path hog_100_0497_back_28_100_rgb_r = "Cascades/Bnk100/Back/100_0497_back_28_100_rgb_r.vect";
constexpr Path hog_100_back_rubword_88_36 = "Cascades/Bnk100/Back/100_back_rubword_88_36.vect";
constexpr Path hog_100_back_nominal_56_48 = "Cascades/Bnk100/Back/100_back_nominal_56_48.vect";

constexpr Path hog_50_9704_front_72_48 = "Cascades/Bnk50/Front/50_9704_front_72_48.vect";
// Both years use the same window and name no plane, so one prepared image can serve the two.
constexpr Path hog_50_1997_front_88_60 = "Cascades/Bnk50/Front/50_1997_front_88_60.vect";
constexpr Path hog_50_2004_front_88_60 = "Cascades/Bnk50/Front/50_2004_front_88_60.vect";
constexpr Path hog_50_front_num_64_48 = "Cascades/Bnk50/Front/50_front_num_64_48.vect";
constexpr Path hog_50_9704_back_68_48 = "Cascades/Bnk50/Back/50_9704_back_68_48.vect";
constexpr Path hog_50_back_num_64_40 = "Cascades/Bnk50/Back/50_back_num_64_40.vect";
constexpr Path hog_50_back_romb_60_48 = "Cascades/Bnk50/Back/50_back_romb_60_48.vect";
constexpr Path hog_50_back_rubword_88_36 = "Cascades/Bnk50/Back/50_back_rubword_88_36.vect";

constexpr Path hog_10_front_9704_bnk_80_48 = "Cascades/Bnk10/Front/10_front_9704_bnk_80_48.vect";
constexpr Path hog_10_front_9704_tower_40_80 = "Cascades/Bnk10/Front/10_front_9704_tower_40_80.vect";
constexpr Path hog_10_front_9704_num_68_60 = "Cascades/Bnk10/Front/10_front_9704_num_68_60.vect";
constexpr Path hog_10_back_bnk_72_40 = "Cascades/Bnk10/Back/10_back_bnk_72_40.vect";
constexpr Path hog_10_back_num_64_52 = "Cascades/Bnk10/Back/10_back_num_64_52.vect";
constexpr Path hog_10_back_rubword_88_36 = "Cascades/Bnk10/Back/10_back_rubword_88_36.vect";

// As elsewhere in the list, both sides of every window are multiples of 4. Keep to that for new
// files: OpenCV requires the window less one block to be a whole number of block steps, here (68 -
// 8) / 4 = 15 and (40 - 8) / 4 = 8.
constexpr Path hog_5_front_bnk_68_40 = "Cascades/Bnk5/Front/5_front_bnk_68_40.vect";
constexpr Path hog_5_front_num_44_68 = "Cascades/Bnk5/Front/5_front_num_44_68.vect";
constexpr Path hog_5_back_bnk_64_32 = "Cascades/Bnk5/Back/5_back_64_32.vect";
constexpr Path hog_5_back_num_48_60 = "Cascades/Bnk5/Back/5_back_num_48_60.vect";
constexpr Path hog_5_back_rubword_72_32 = "Cascades/Bnk5/Back/5_back_rubword_72_32.vect";

}  // namespace valmora::CascadePaths
