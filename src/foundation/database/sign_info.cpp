/*
 * Lists a feature's picture slots in column order and supplies default scales where the database
 * holds no usable one.
 */
#include "foundation/database/sign_info.h"

namespace valmora {

std::array<std::optional<SignResource>, SignInfoResult::kResourceSlots> SignInfoResult::SignResources()
    const {
  return {sign_res1, sign_res2, sign_res3, sign_res4, sign_res5, sign_res6, sign_res7};
}

std::vector<SignResource> SignInfoResult::NotNullSignResources() const {
  std::vector<SignResource> present;
  for (const auto& resource : SignResources()) {
    if (resource) present.push_back(*resource);
  }
  return present;
}

QVector3D SignInfoResult::GetLoupeScale() const {
  const float scale = sign_loupe_scale_value.value_or(3);
  return {scale, scale, scale};
}

float SignInfoResult::GetScaleValue() const {
  const float scale = sign_scale_value.value_or(0);
  // Zero, negative and tiny scales count as unset too: 5e-5 gives 1, while 0.5 stays 0.5.
  return scale > 1e-4 ? scale : 1;
}

}  // namespace valmora
