// Shows one "Error" box with the text given, then says on stdout that the call returned: the
// caller of a box that cannot be shown must go on.
#include <cstdio>

#include "platform/message_box.h"

int main(int argc, char** argv) {
    showMessageBox("Error", argc > 1 ? argv[1] : "", MessageIcon::Error);
    std::puts("returned");
    return 0;
}
