// lanebrook-assets <outdir>: writes the nine scene models and their images into <outdir>.
#include <cstdio>
#include <string>

#include "assets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lanebrook-assets <outdir>\n");
        return 2;
    }
    std::string error;
    if (!writeAllAssets(argv[1], error)) {
        std::fprintf(stderr, "lanebrook-assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
