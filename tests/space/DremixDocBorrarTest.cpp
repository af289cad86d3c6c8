// dremix: delete dialogs and the commands that open them.
#include <gtest/gtest.h>
