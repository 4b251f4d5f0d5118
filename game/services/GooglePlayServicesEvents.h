#pragma once
// The games service's events part. The game records no events of its own:
// the handler only keeps one.
class GooglePlayServicesEvents {};
