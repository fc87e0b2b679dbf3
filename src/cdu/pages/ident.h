#pragma once

#include <string>

// "737-800W.1": the model, with W for winglets and .1 for the short-field package.
std::string ModelText();
