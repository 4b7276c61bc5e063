// The camera that also takes photos. Its preview comes from the desktop's camera; its photos are the files
// named by --photo and then that camera's own. A simulated camera previews the photo that it will take next.
#pragma once

namespace valmora {

class DesktopHost;

void DefineExternalCamera(DesktopHost& host);

}  // namespace valmora
