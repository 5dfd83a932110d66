/*
 * Hands the command line to the shared command runner as vantrel-playtest.
 */
#include "tools/command/Command.h"

int main(int argc, char** argv) {
    return vantrel::Command::Main("vantrel-playtest", argc, argv);
}
