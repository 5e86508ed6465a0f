#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The one Java VM of the test program, made before the first test with the
// host's jar on its class path. It lives until the process ends.
JNIEnv* testEnv();

// Calls of the host class's static methods from the test (as the host shell
// would make them), each checked for a Java exception.
void hostConfigure(const std::string& lines);
// The text of the exception the host's configure threw; "" when it took the lines.
std::string hostConfigureError(const std::string& lines);
void hostReset();
void hostForget(const std::string& key);
std::vector<std::string> hostCalls();
void hostDeliverLogin(int code, const char* text);  // null: a null Java string
void hostDeliverPay(int code, const char* text);
// Answers the game's answer; "(null)" for a null Java string.
std::string hostDeliverEvent(int code, const char* text);
// kind 0 login, 1 payment, 2 event, on a new Java thread.
std::string hostDeliverOnNewThread(int kind, int code, const char* text);
void hostDeliverEventsFromThreads(int threads, int perThread, int code);
