// The C interface of librectclassify.so: an object detector, a year-print classifier and a spread measure.
//
// An image is 8 bits a channel, row after row without padding, with 1, 3 or 4 channels. No function throws:
// one that cannot do its work reports no result. Calls must not overlap.
#pragma once

#include <cstdint>

#define RECTCLASSIFY_API extern "C" __attribute__((visibility("default")))

// Each loads a model from the bytes of its ONNX file. A damaged one is reported on standard error, once,
// and finds nothing afterwards.
RECTCLASSIFY_API void initNetRectDataMatrix(const std::uint8_t* buffer, std::int32_t length);
RECTCLASSIFY_API void initNetClassifyDataMatrix(const std::uint8_t* buffer, std::int32_t length);

// The detections, best first. `points` gets `length` values, x1, y1, x2, y2 for each detection in the
// image's pixels; `classes` and `scores` get `length / 4`. The caller frees all three. `isRotated` is
// reserved: pass 0.
RECTCLASSIFY_API void getRectDataMatrixAndPointsClassesScores(const std::uint8_t* buffer, std::int32_t width,
                                                              std::int32_t height, std::int32_t channels,
                                                              std::int32_t** points, std::int32_t* length,
                                                              std::int32_t** classes, float** scores,
                                                              std::int32_t isRotated);

// The classifier's probabilities for a region given in the pixels of the image's 640 by 640 copy. The
// region is clipped to the image; when nothing is left, `length` is 0. The caller frees `probs`.
RECTCLASSIFY_API void getProbs(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                               std::int32_t channels, float** probs, std::int32_t* length, std::int32_t yearX,
                               std::int32_t yearY, std::int32_t yearWidth, std::int32_t yearHeight);

// The spread of a region's grey levels: small for plain paper, large for print. The region is in the
// image's own pixels and is clipped to it; when nothing is left, the spread is the largest float.
RECTCLASSIFY_API void getSig(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                             std::int32_t channels, std::int32_t rectX, std::int32_t rectY,
                             std::int32_t rectWidth, std::int32_t rectHeight, float* sigma);

// Frees an array of this library or any other buffer from the C heap. Null is allowed.
RECTCLASSIFY_API void freeMemory(void* pointer);
