// The cascades of the fronts: file, window and hit threshold.
#pragma once

#include "recognition/cascades/cascade_paths.h"
#include "recognition/hog_rules/rule_set.h"

namespace valmora {

struct CascadesFront5 {
  static HogCascade Get5_Bnk_Cascade() {
    return MakeHogCascade("hog_5_front", CascadePaths::hog_5_front_bnk_68_40, 0.25, {68, 40}, 0.3,
                          {-4, 16, 34, -4});
  }
  static HogCascade Get5_Num_Cascade() {
    return MakeHogCascade("hog_5_frontnum", CascadePaths::hog_5_front_num_44_68, 1, {44, 68}, 0.7);
  }
};

struct CascadesFront10 {
  static HogCascade Get10_Bnk_Cascade() {
    return MakeHogCascade("hog_10_front", CascadePaths::hog_10_front_9704_bnk_80_48, 0.3, {80, 48}, 0.3,
                          {-40, 24, 70, -12});
  }
  static HogCascade Get10_Tower_Cascade() {
    return MakeHogCascade("hog_10_tower", CascadePaths::hog_10_front_9704_tower_40_80, 0.7, {40, 80}, 0.3);
  }
  static HogCascade Get10_Num_Cascade() {
    return MakeHogCascade("hog_10_num", CascadePaths::hog_10_front_9704_num_68_60, 1, {68, 60}, 0.7);
  }
};

struct CascadesFront50 : CascadeTable {
  Cascade& Cascade_50_Full = Add(CascadePaths::hog_50_9704_front_72_48, {72, 48}, 0.3);
  Cascade& Cascade_50_Rub = Add(CascadePaths::hog_5000_9710_back_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_50_R = Add(CascadePaths::hog_5000_9710_back_r_40_48, {40, 48}, 0.8);
  Cascade& Cascade_50_Tvr = Add(CascadePaths::hog_5000_9710_front_tvr_48_20, {48, 20}, 0.6);

  static HogCascade Get50_Front_Cascade() {
    return MakeHogCascade("hog_50_front", CascadePaths::hog_50_9704_front_72_48, 0.3, {72, 48}, 0.3,
                          {-12, 24, 48, -8});
  }
  static HogCascade Get50_Num_Cascade() {
    return MakeHogCascade("hog_50_num", CascadePaths::hog_50_front_num_64_48, 1, {64, 48}, 0.5);
  }
  static HogCascade Get50_2004_Cascade() {
    return MakeHogCascade("hog_50_2004_front", CascadePaths::hog_50_2004_front_88_60, 1, {88, 60}, 0.3);
  }
  static HogCascade Get50_1997_Cascade() {
    return MakeHogCascade("hog_50_1997_front", CascadePaths::hog_50_1997_front_88_60, 1, {88, 60}, 0.3);
  }
};

struct CascadesFront100 : CascadeTable {
  Cascade& Cascade_100_Full = Add(CascadePaths::hog_100_0497_front_76_72, {76, 72}, 0.3);
  Cascade& Cascade_100_Rub = Add(CascadePaths::hog_5000_9710_back_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_100_R = Add(CascadePaths::hog_5000_9710_back_r_40_48, {40, 48}, 0.8);
  Cascade& Cascade_100_Tvr = Add(CascadePaths::hog_5000_9710_front_tvr_48_20, {48, 20}, 0.7);

  static HogCascade Get100_FrontLeftPart_Cascade() {
    return MakeHogCascade("hog_100_0497_front", CascadePaths::hog_100_0497_front_76_72, 0.3, {76, 72}, 0.3,
                          {-16, 36, 24, -8});
  }
  static HogCascade Get100_Num_Cascade() {
    return MakeHogCascade("hog_100_num", CascadePaths::hog_100_front_num_68_40, 0.7, {68, 40}, 0.7);
  }
  static HogCascade Get100_2004_Cascade() {
    return MakeHogCascade("hog_100_2004_front", CascadePaths::hog_100_2004_front_72_60_rgb_g, 1, {72, 60},
                          0.3, {}, Filter::RGB_G);
  }
  static HogCascade Get100_1997_Cascade() {
    return MakeHogCascade("hog_100_1997_front", CascadePaths::hog_100_1997_front_72_60_rgb_g, 1, {72, 60},
                          0.3, {}, Filter::RGB_G);
  }
};

struct CascadesFront200 : CascadeTable {
  Cascade& Cascade_200_Full = Add(CascadePaths::hog_200_front_full_60_44, {60, 44}, 0.1);
  Cascade& Cascade_200_Rub = Add(CascadePaths::hog_2000_front_rub_56_28, {56, 28}, 0.3);
  Cascade& Cascade_200_R = Add(CascadePaths::hog_2000_front_r_40_56, {40, 56}, 0.8);
  Cascade& Cascade_200_Tvr = Add(CascadePaths::hog_2000_front_tvr_48_20, {48, 20}, 0.7);
};

struct CascadesFront500 : CascadeTable {
  Cascade& Cascade_500_Rubley = Add(CascadePaths::hog_500_front_rubley_60_36, {60, 36}, 0.4);
  Cascade& Cascade_500_R = Add(CascadePaths::hog_500_front_r_40_48, {40, 48}, 0.8);
  Cascade& Cascade_500_Tvr = Add(CascadePaths::hog_5000_9710_front_tvr_48_20, {48, 20}, 0.7);
  Cascade& Cascade_500_2010 = Add(CascadePaths::hog_500_2010_front_92_40, {92, 40}, 0.3);
  Cascade& Cascade_500_2004 = Add(CascadePaths::hog_500_2004_front_80_36, {80, 36}, 0.3);
  Cascade& Cascade_500_1997 = Add(CascadePaths::hog_500_1997_front_80_36, {80, 36}, 0.3);
  Cascade& Cascade_500_LeftBnkPart = Add(CascadePaths::hog_500_front_leftbnkpart_76_68, {76, 68}, 0.6);
  Cascade& Cascade_500_Front9704 = Add(CascadePaths::hog_500_front_9704_80_36, {80, 36}, 0.6);
  Cascade& Cascade_500_Front9704Left = Add(CascadePaths::hog_500_front_9704_left_60_68, {60, 68}, 0.6);
  Cascade& Cascade_500_Num = Add(CascadePaths::hog_500_front_num_68_36, {68, 36}, 0.7);
  Cascade& Cascade_500_9710_Tvr = Add(CascadePaths::hog_500_9710_front_tvr_48_20, {48, 20}, 1);
};

struct CascadesFront1000 : CascadeTable {
  Cascade& Cascade_1000_Front = Add(CascadePaths::hog_1000_front_80_32, {80, 32}, 0.3);
  Cascade& Cascade_1000_Rub = Add(CascadePaths::hog_1000_front_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_1000_R = Add(CascadePaths::hog_1000_front_r_40_48, {40, 48}, 0.9);
  Cascade& Cascade_1000_U = Add(CascadePaths::hog_1000_front_u_40_48, {40, 48}, 0.9);
  Cascade& Cascade_1000_2010 =
      Add(CascadePaths::hog_1000_2010_front_76_48, {76, 48}, 0.3, Modification::Year2010);
  Cascade& Cascade_1000_2004 =
      Add(CascadePaths::hog_1000_2004_front_76_60, {76, 60}, 0.3, Modification::Year2004);
  Cascade& Cascade_1000_1997 =
      Add(CascadePaths::hog_1000_1997_front_76_48, {76, 48}, 0.3, Modification::Year1997);
  Cascade& Cascade_1000_9710_Tvr = Add(CascadePaths::hog_5000_9710_front_tvr_48_20, {48, 20}, 1.1);
};

struct CascadesFront2000 : CascadeTable {
  Cascade& Cascade_2000_Bnk = Add(CascadePaths::hog_2000_front_60_32, {60, 32}, 0.3);
  Cascade& Cascade_2000_Rub = Add(CascadePaths::hog_2000_front_rub_56_28, {56, 28}, 0.4);
  Cascade& Cascade_2000_R = Add(CascadePaths::hog_2000_front_r_40_56, {40, 56}, 0.8);
  Cascade& Cascade_2000_Tvr = Add(CascadePaths::hog_2000_front_tvr_48_20, {48, 20}, 0.8);
};

struct CascadesFront5000 : CascadeTable {
  Cascade& Cascade_5000_9710_Full = Add(CascadePaths::hog_5000_9710_front_full_60_44, {60, 44}, 0.1);
  Cascade& Cascade_5000_9710_Rub = Add(CascadePaths::hog_5000_9710_front_rub_60_28, {60, 28}, 0.3);
  Cascade& Cascade_5000_9710_Tvr = Add(CascadePaths::hog_5000_9710_front_tvr_48_20, {48, 20}, 0.9);
  Cascade& Cascade_5000_9710_R = Add(CascadePaths::hog_5000_9710_front_r_40_48, {40, 48}, 0.9);
  Cascade& Cascade_5000_2010 =
      Add(CascadePaths::hog_5000_2010_front_52_68, {52, 68}, 0.3, Modification::Year2010);
  Cascade& Cascade_5000_1997 =
      Add(CascadePaths::hog_5000_1997_front_52_68, {52, 68}, 0.3, Modification::Year1997);
};

}  // namespace valmora
