// dremix: node, repeat, support and spring dialogs and the commands that open them.
#include <gtest/gtest.h>
