/*
 * Hands the command line to anwendung and returns its result as exit code.
 */
#include "app/anwendung.h"

int main(int argc, char** argv)
{
    return anwendung.Execute(argc, argv);
}
