#pragma once

#include <string>

// The whole start-up of the client, from the command line to the end of the
// event loop. Returns the process exit code; a failure that stops start-up is
// thrown out with its text.
int runClient(int argc, char** argv);

// The "Arguments: " line of the log header: each argument after the program
// name followed by one blank.
std::string argumentsLine(int argc, const char* const argv[]);
