#pragma once
// The system's font configuration, loaded beside the start's other work.

namespace zd {

// Loads the font configuration on a thread of its own, so the first text the window measures
// finds it loaded instead of reading it then. Called at the start, before the application
// object; does nothing where the font library is not in the process.
void schriftkonfigurationvorladen();

} // namespace zd
