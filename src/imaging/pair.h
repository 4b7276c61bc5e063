// Two values that travel together.
#pragma once

namespace valmora {

template <typename T1, typename T2>
struct Pair {
  T1 Obj1{};
  T2 Obj2{};

  bool operator==(const Pair&) const = default;
};

}  // namespace valmora
