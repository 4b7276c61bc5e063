// A security feature and the pictures of its demonstration, as the reference database holds them.
#pragma once

#include <QVector2D>
#include <QVector3D>
#include <array>
#include <optional>

#include "foundation/database/string_db_helper.h"
#include "foundation/model/sign_type.h"

namespace valmora {

struct SignResource {
  std::int64_t sign_id = 0;  // not filled by the queries
  std::int64_t sign_res_id = 0;
  QString res_path;
  std::optional<float> pos_x, pos_y, pos_z;
  std::optional<float> width, height;
  std::optional<float> scale_x, scale_y, scale_z;
  std::optional<float> move_min_x, move_min_y, move_max_x, move_max_y;
  std::optional<float> pivot_x, pivot_y;
  std::optional<std::int64_t> layer;

  QVector3D GetPosition() const { return {pos_x.value_or(0), pos_y.value_or(0), pos_z.value_or(0)}; }
  QVector2D GetSize() const { return {width.value_or(0), height.value_or(0)}; }
  QVector3D GetScale() const { return {scale_x.value_or(1), scale_y.value_or(1), scale_z.value_or(1)}; }
  QVector2D GetPivot() const { return {pivot_x.value_or(0), pivot_y.value_or(0)}; }
  std::int64_t GetLayer() const { return layer.value_or(0); }
};

// Positions are fractions of the note: y runs along it from the left edge, x across it from the bottom.
struct SignInfoResult {
  static constexpr int kResourceSlots = 7;

  std::int64_t sign_id = 0;
  std::optional<std::int64_t> sign_type_description_resid;
  QString sign_type_description;
  std::optional<std::int64_t> sign_name_resid;
  std::optional<StringResource> sign_name;
  std::optional<std::int64_t> sign_description_resid;
  std::optional<StringResource> sign_description;
  std::int64_t sign_side = 0;  // 1 front, 2 back
  std::int64_t sign_type_id = 0;
  std::int64_t modification_id = 0;
  float sign_x = 0, sign_y = 0;
  float sign_min_x = 0, sign_min_y = 0, sign_max_x = 0, sign_max_y = 0;
  std::optional<std::int64_t> sign_show_type;
  std::optional<std::int64_t> sign_res1_id, sign_res2_id, sign_res3_id, sign_res4_id, sign_res5_id,
      sign_res6_id, sign_res7_id;
  std::optional<float> sign_view_rotate_angle;  // degrees
  std::optional<float> sign_loupe_scale_value;
  std::optional<float> sign_scale_value;
  bool is_hide = false;
  std::optional<SignResource> sign_res1, sign_res2, sign_res3, sign_res4, sign_res5, sign_res6, sign_res7;

  valmora::SignType SignType() const { return static_cast<valmora::SignType>(sign_type_id); }
  SignShowType ShowType() const { return static_cast<SignShowType>(sign_show_type.value_or(0)); }

  // The box on a note picture of 1800 by 800 units.
  float SignWidth() const { return (sign_max_y - sign_min_y) * 1800; }
  float SignHeight() const { return (sign_max_x - sign_min_x) * 800; }

  std::array<std::optional<SignResource>, kResourceSlots> SignResources() const;
  std::vector<SignResource> NotNullSignResources() const;

  QVector3D GetLoupeScale() const;
  float GetScaleValue() const;
};

}  // namespace valmora
