// The emblem measurers of the three checkable notes. Each adds to the lists of its note's cropper.
#pragma once

#include "signcheck/fields/bnk_cropper.h"
#include "signcheck/spark/front_1000_spark.h"
#include "signcheck/spark/front_2000_spark.h"
#include "signcheck/spark/front_5000_spark.h"

namespace valmora::SignCheckVq {

struct SparkSolver {
  explicit SparkSolver(BnkCropper& cropper)
      : Front5000Spark(cropper.Bnk5000_2010_Front),
        Front2000Spark(cropper.Bnk2000Front),
        Front1000Spark(cropper.Bnk1000Front) {}

  SignCheckVq::Front5000Spark Front5000Spark;
  SignCheckVq::Front2000Spark Front2000Spark;
  SignCheckVq::Front1000Spark Front1000Spark;
};

}  // namespace valmora::SignCheckVq
