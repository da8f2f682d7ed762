// Loads a module the way the program does at the first send, so that a test can watch what the
// loader looks for. Usage: load_module MODULE
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_module MODULE\n");
        return 2;
    }
    if (!dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    return 0;
}
