// dremix: bar pages, profile page and sheet, material and default-property forms and the commands that open them.
#include <gtest/gtest.h>
