#pragma once

#include <jni.h>

#include <string>

// The host's Java side in an embedded Java VM: the VM made with the host
// jar on its class path, the host class loaded (which loads the library
// "junqi", built into this program, and hands it the VM), and the class
// configured from the host's "key=value" file. The VM lives until the process
// ends.
//
// Threads: start on the main thread, once.
class JavaHost {
public:
    // The VM options besides the class path: a small heap and one collector
    // thread, as a phone's host gives a game little room.
    static const char* const kVmOptions[];

    bool start(const std::string& jar, const std::string& configFile, std::string* error);
    JavaVM* vm() const { return m_vm; }

private:
    JavaVM* m_vm = nullptr;
};
