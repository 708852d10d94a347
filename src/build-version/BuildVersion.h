// The name of this build (git describe when it was built), written into every replay.
#pragma once

const char* BuildVersion();
