#pragma once

#include "bridge/invoke.hpp"

namespace tarn::shell {

class Framework;

/// Runs a framework operation that has passed the permission check. It either throws `Failure`, or answers the call:
/// at once, or when the user has answered a dialog.
void run_operation(Framework& framework, const Invoke& invoke);

} // namespace tarn::shell
