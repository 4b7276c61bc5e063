// The cascades of the backs: file, window and hit threshold. The table of the older 500 backs is in
// cascades/back_500.h.
#pragma once

#include "recognition/cascades/cascade_paths.h"
#include "recognition/hog_rules/rule_set.h"

namespace valmora {

// Handed to DetectSmallBack, which looks for the note in the whole frame and for the numeral and
// the word inside it. The functions are static, so Back5Detector needs no table of its own.
struct CascadesBack5 {
  static HogCascade Get5_Bnk_Cascade() {
    return MakeHogCascade("hog_5_back", CascadePaths::hog_5_back_bnk_64_32, 0.25, {64, 32}, 0.3,
                          {-10, 12, 0, -12});
  }
  static HogCascade Get5_Num_Cascade() {
    return MakeHogCascade("hog_5_backnum", CascadePaths::hog_5_back_num_48_60, 1, {48, 60}, 0.4);
  }
  static HogCascade Get5_RubWord_Cascade() {
    return MakeHogCascade("hog_5_back_rubword", CascadePaths::hog_5_back_rubword_72_32, 1, {72, 32}, 0.6);
  }
};

// Plays the same part for Back10Detector, which searches inside the match's rect and not its
// border.
struct CascadesBack10 {
  static HogCascade Get10_Bnk_Cascade() {
    return MakeHogCascade("hog_10_back", CascadePaths::hog_10_back_bnk_72_40, 0.3, {72, 40}, 0.3,
                          {0, 16, 0, -12});
  }
  static HogCascade Get10_Num_Cascade() {
    return MakeHogCascade("hog_10_back_num", CascadePaths::hog_10_back_num_64_52, 0.7, {64, 52}, 0.5);
  }
  static HogCascade Get10_RubWord_Cascade() {
    return MakeHogCascade("hog_10_back_rubword", CascadePaths::hog_10_back_rubword_88_36, 1, {88, 36}, 0.5);
  }
};

// Serves both stages of Back50Detector. The members are the quick steps that confirm the note; the
// static functions give the matches whose positions are then measured. The members refer to what
// Add returns, so the table must keep its entries in place while later ones are added.
struct CascadesBack50 : CascadeTable {
  Cascade& Cascade_50_Full = Add(CascadePaths::hog_50_9704_back_68_48, {68, 48}, 0.3);
  // The 50, 100 and 5000 share this file and the one for the letter below, so replacing either
  // affects all three.
  Cascade& Cascade_50_Rub = Add(CascadePaths::hog_5000_9710_back_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_50_R = Add(CascadePaths::hog_5000_9710_back_r_40_48, {40, 48}, 0.8);

  // The same file and window as Cascade_50_Full. Back50Detector passes the window's width of 68
  // when it cuts fields around this match, so the two must change together.
  static HogCascade Get50_Back_Cascade() {
    return MakeHogCascade("hog_50_back", CascadePaths::hog_50_9704_back_68_48, 0.3, {68, 48}, 0.3);
  }
  static HogCascade Get50_Num_Cascade() {
    return MakeHogCascade("hog_50_num", CascadePaths::hog_50_back_num_64_40, 0.6, {64, 40}, 0.5);
  }
  static HogCascade Get50_RubWord_Cascade() {
    return MakeHogCascade("hog_50_back_rubword", CascadePaths::hog_5000_9710_back_rub_60_28, 1, {60, 28},
                          0.5);
  }
  // Decides the year: Back50Detector compares the height of this match in its field with a limit.
  static HogCascade Get50_Romb_Cascade() {
    return MakeHogCascade("hog_50_romb", CascadePaths::hog_50_back_romb_60_48, 1, {60, 48}, 0.5);
  }
};

struct CascadesBack100 : CascadeTable {
  Cascade& Cascade_100_Full = Add(CascadePaths::hog_100_0497_back_rightpart_68_72, {68, 72}, 0.3);
  Cascade& Cascade_100_Rub = Add(CascadePaths::hog_5000_9710_back_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_100_R = Add(CascadePaths::hog_5000_9710_back_r_40_48, {40, 48}, 0.8);

  // Taken as insets from left, top, right and bottom, the last four numbers turn the window of 68
  // by 72 into a border of 148 by 52. That ratio of 2.85 lies within 0.1 of the 1026 by 355 that
  // Back100Detector demands.
  static HogCascade Get100_BackRightPart_Cascade() {
    return MakeHogCascade("hog_100_0497_back_rightpart", CascadePaths::hog_100_0497_back_rightpart_68_72, 0.3,
                          {68, 72}, 0.4, {-96, 36, 16, -16});
  }
  static HogCascade Get100_Back_Inside_Cascade() {
    return MakeHogCascade("hog_100_back_inside", CascadePaths::hog_100_0497_back_28_100_rgb_r, 1, {28, 100},
                          0.4, {}, Filter::RGB_B);
  }
  static HogCascade Get100_Back_RubWord_Cascade() {
    return MakeHogCascade("hog_100_back_rubword", CascadePaths::hog_100_back_rubword_88_36, 0.7, {88, 36},
                          0.4);
  }
  static HogCascade Get100_Back_Nominal_Cascade() {
    return MakeHogCascade("hog_100_back_nominal", CascadePaths::hog_100_back_nominal_56_48, 0.6, {56, 48},
                          0.4);
  }
};

// Has no marks for a year, because Back200Detector knows only one. The files for the word and the
// letter are those of the 2000.
struct CascadesBack200 : CascadeTable {
  Cascade& Cascade_200_Bnk = Add(CascadePaths::hog_200_back_full_60_44, {60, 44}, 0.3);
  Cascade& Cascade_200_Rub = Add(CascadePaths::hog_2000_back_rub_56_28, {56, 28}, 0.4);
  Cascade& Cascade_200_R = Add(CascadePaths::hog_2000_back_r_40_56, {40, 56}, 0.8);
};

// Here too finding all three is enough, and the answer is 2010.
struct CascadesBack500_2010 : CascadeTable {
  Cascade& Cascade_500_Bnk = Add(CascadePaths::hog_500_2010_back_full_72_48, {72, 48}, 0.3);
  Cascade& Cascade_500_RubWord = Add(CascadePaths::hog_500_2010_back_rub_60_28, {60, 28}, 0.4);
  Cascade& Cascade_500_R = Add(CascadePaths::hog_500_2010_back_r_40_48, {40, 48}, 0.8);
};

// Back1000Detector needs every cascade down to the year print. The last two are searched only when
// the numeral and the year print have not already settled on 2010.
struct CascadesBack1000 : CascadeTable {
  Cascade& Cascade_1000_Back = Add(CascadePaths::hog_1000_back_76_40, {76, 40}, 0.7);
  Cascade& Cascade_1000_Rub = Add(CascadePaths::hog_1000_back_rub_60_28, {60, 28}, 0.4);
  Cascade& Cascade_1000_R = Add(CascadePaths::hog_1000_back_r_40_48, {40, 48}, 0.9);
  Cascade& Cascade_1000_U = Add(CascadePaths::hog_1000_back_u_40_48, {40, 48}, 0.9);
  Cascade& Cascade_1000_Num = Add(CascadePaths::hog_1000_back_num_72_28, {72, 28}, 0.7);
  Cascade& Cascade_1000_Year = Add(CascadePaths::hog_1000_back_year_52_24, {52, 24}, 0.4);
  // The table does not hold the colour filter: the detector must pass Filter::RGB_B when it
  // searches for this one, and passes none for the 1997 mark.
  Cascade& Cascade_1000_2004 = Add(CascadePaths::hog_1000_2004_back_72_80_rgb_b, {72, 80}, 0.3);
  Cascade& Cascade_1000_1997 = Add(CascadePaths::hog_1000_1997_back_52_92, {52, 92}, 0.3);
};

struct CascadesBack2000 : CascadeTable {
  Cascade& Cascade_2000_Bnk = Add(CascadePaths::hog_2000_back_full_64_44, {64, 44}, 0.3);
  Cascade& Cascade_2000_Rub = Add(CascadePaths::hog_2000_back_rub_56_28, {56, 28}, 0.4);
  Cascade& Cascade_2000_R = Add(CascadePaths::hog_2000_back_r_40_56, {40, 56}, 1);
};

// The first three confirm the note, and the two inside marks compete for the year.
struct CascadesBack5000 : CascadeTable {
  Cascade& Cascade_5000_Back = Add(CascadePaths::hog_5000_back_68_40, {68, 40}, 0.5);
  Cascade& Cascade_5000_Rub = Add(CascadePaths::hog_5000_9710_back_rub_60_28, {60, 28}, 0.4);
  Cascade& Cascade_5000_R = Add(CascadePaths::hog_5000_9710_back_r_40_48, {40, 48}, 0.9);
  // The two marks carry their Modification, by which the better one can name the year.
  Cascade& Cascade_5000_2010_Inside =
      Add(CascadePaths::hog_5000_10_back_inside_28_68, {28, 68}, 0.5, Modification::Year2010);
  Cascade& Cascade_5000_1997_Inside =
      Add(CascadePaths::hog_5000_97_back_inside_28_80, {28, 80}, 0.5, Modification::Year1997);
};

}  // namespace valmora
