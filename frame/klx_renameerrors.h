#pragma once
// The codes of the model-rename task (module 0x35) that reach the screen
// with a text of their own; the error text table and the task name them
// alike.
namespace KLX_RenameError {
// The new name's file could not be written, the old one not removed, or a
// folder not renamed.
constexpr unsigned kFailed = 0x23504;
// The card had no room for the model file under its new name.
constexpr unsigned kNoRoom = 0x2350A;
}  // namespace KLX_RenameError
