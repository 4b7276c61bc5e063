// The desktop's answers for the application's activity, the system classes that it uses, and the compass.
#pragma once

namespace valmora {

class DesktopHost;

void DefineActivity(DesktopHost& host);
void DefineCompassPlugin(DesktopHost& host);

}  // namespace valmora
