// The space program's own dialog templates, by group; each replaces the
// plane program's template of the same id or adds one of its own.
#pragma once

struct Recursos;

void AnadePlantillasNudos(Recursos& r);
void AnadePlantillasBarras(Recursos& r);
void AnadePlantillasCargas(Recursos& r);
void AnadePlantillasBorrar(Recursos& r);
void AnadePlantillasResultadosNudoElemento(Recursos& r);
void AnadePlantillasEnvolventesTensiones(Recursos& r);
void AnadePlantillasResultadosCombinados(Recursos& r);
