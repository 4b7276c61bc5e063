// Text as outlines, read straight from the font files, so that every machine prints the same notes.
// A missing font throws std::runtime_error with the name of its package.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <opencv2/core/types.hpp>
#include <string_view>

#include "specimens/face.h"

namespace valmora::specimens {

// Capitals are 1 high and stand on y = 0. `tracking` is the space added after each letter.
QPainterPath TextOutline(std::string_view text, Face face, double tracking = 0);

// Stretched so that the ink spans the box's width and the capitals its height.
QPainterPath FittedText(std::string_view text, Face face, const QRectF& box);

// Where `count` letters of that fitted text lie, from the letter number `first` (0 is the first).
QRectF LettersBox(std::string_view text, Face face, const QRectF& box, int first, int count = 1);

inline QRectF ToQt(const cv::Rect2d& box) { return {box.x, box.y, box.width, box.height}; }
inline cv::Rect2d FromQt(const QRectF& box) { return {box.x(), box.y(), box.width(), box.height()}; }

}  // namespace valmora::specimens
