// Message boxes shown by SDL, installed by the SDL window backend.
#pragma once

namespace host {

void InstallSdlMessageBoxPresenter();

} // namespace host
