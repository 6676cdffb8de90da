#pragma once

#include <jansson.h>

// Frees a JSON value when it goes out of scope (a null value is fine).
struct JsonHolder {
    json_t* value;
    ~JsonHolder() { json_decref(value); }
};
