#pragma once

#include <string>

// True when a network interface other than loopback is up, running and has an address, or
// when the catalogue's host is a loopback address (a local catalogue needs no connection).
// Sends nothing.
bool IsOnline(const std::string& catalogueBaseUrl);
