#pragma once
// The lowest layer of this small tree, on which the layer check is tried.
