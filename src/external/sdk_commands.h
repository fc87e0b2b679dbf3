#pragma once

// The two roads on which outside programs send commands. Neither reports an outcome.

#include "platform/desktop.h"

// The mailbox holds one command, and is served on a thread of its own.
void StartSdkPollThread();
void ExecuteSdkMailboxCommand();

void RegisterSdkMessage();
void SdkMessageHookProc(const WindowMessage& message);
