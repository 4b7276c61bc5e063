/*
 * Records the living Device as it is constructed; Current() needs one to exist.
 */
#include "platform/engine/device/device.h"

namespace valmora {
namespace {

Device* current = nullptr;

}  // namespace

Device& Device::Current() { return *current; }

Device::Device() { current = this; }
Device::~Device() { current = nullptr; }

}  // namespace valmora
