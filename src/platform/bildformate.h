#pragma once
// Qt's image-format plugins, loaded beside the start's other work.

namespace zd {

// Loads Qt's image-format plugins on a thread of its own. The main window's menu bar asks its
// style for an icon whose file Qt offers to every such plugin before its own reader, which loads
// them all; the bar first waits for the desktop's menu service, and meanwhile the thread has
// loaded them. Called right after the application object is made; where no thread starts, the
// plugins are loaded when first needed, as always. The application's end waits for the thread.
void bildformatevorladen();

} // namespace zd
