// The space-frame program's forms of the option pages (drawing: general,
// scales, colours; calculation: general, buckling) and of the document's
// small dialogs (units, default bar properties, a new load case, the active
// load case). They replace the plane-frame program's templates of the same
// numbers.
#pragma once

struct Recursos;

void AnadePlantillasOpciones(Recursos& recursos);
