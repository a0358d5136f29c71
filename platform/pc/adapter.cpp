/*
 * Holds the one adapter, built on the first call and shared by all callers.
 */
#include "platform/pc/adapter.h"

namespace vlm::platform {

Adapter& TheAdapter() {
  static Adapter adapter;
  return adapter;
}

}  // namespace vlm::platform
