/*
 * Gives the module its linkage, with BindServices as init and a deinit that does nothing. Being
 * weak, it yields to a strong definition of Linkage when the program is linked.
 */
#include "platform/module_exports.h"
#include "platform/services.h"

[[gnu::weak]] ModuleLinkage Linkage{.init = BindServices, .deinit = [] {}};
