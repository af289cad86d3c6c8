// dremix: element and node result dialogs and the commands that open them.
#include <gtest/gtest.h>
