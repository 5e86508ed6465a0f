#pragma once

#include <string>

#include "HostConfig.h"

// Reads the host's "key=value" file (the keys of HostConfig; "#" starts a
// comment line; unknown keys are skipped) into a HostConfig, for the
// in-process host. The Java host reads the same file itself, by the same
// rules and with the same reasons. False (with the reason) when the file is
// missing, larger than 64 KiB, or a number is not one (naming its line).
bool readHostConfigFile(const std::string& path, HostConfig* config, std::string* error);
