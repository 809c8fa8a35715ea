#pragma once

#include <QString>

// An origin on 127.0.0.1 whose connections are refused, for the network failures. Its port stays
// taken until the program ends, so no service started meanwhile can come to listen there.
QString closedOrigin();
