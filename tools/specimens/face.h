// The typefaces of the series.
#pragma once

namespace valmora::specimens {

enum class Face { Serif, Sans, SansHeavy };

}  // namespace valmora::specimens
