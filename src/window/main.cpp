/*
 * Passes the command line to startProgram and exits with its result.
 */
#include "window/startup.h"

int main(int argc, char** argv) {
    return zorvanta::startProgram(argc, argv);
}
