#include "kit/widgets/base_node.h"
