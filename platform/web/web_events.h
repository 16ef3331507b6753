// The page's events, exported to the page script: each finds its control by
// the id the page was given and goes through platform/input.h, as the Qt
// backend's events do.
#pragma once

namespace fumac {
class WebPlatform;
namespace web {
// The platform the page's events go to (one per page).
void attach(WebPlatform* platform);
}  // namespace web
}  // namespace fumac
