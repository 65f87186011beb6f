// Plain blocking sockets on the loopback address. They share no code with the program that they
// measure.
#pragma once

#include <string_view>

#include "platform/uFileDescriptor.h"

// On a port that the system picks.
TFileDescriptor Listen();
int PortOf(const TFileDescriptor& listener);
TFileDescriptor Accept(const TFileDescriptor& listener);

// Tries until somebody listens there.
TFileDescriptor ConnectTo(int port);

void WriteAll(const TFileDescriptor& socket, std::string_view bytes);
// Waits for the ';' that ends a frame.
void AwaitFrame(const TFileDescriptor& socket);
