/*
 * Hands the command line to TestProgram::run(), whose result becomes the exit status.
 */
#include "testprogram.h"

int main(int argc, char *argv[])
{
    return TestProgram::run(argc, argv);
}
