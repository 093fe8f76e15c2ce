#include "platform/host/window_backend.h"

namespace host {

std::unique_ptr<WindowBackend> MakeSdlWindowBackend() { return nullptr; }

} // namespace host
