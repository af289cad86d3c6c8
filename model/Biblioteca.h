// The library of ready-made materials and profile families that the document
// loads from materiales.xml and perfiles.xml and converts whenever the model's
// units change. Every value is stored in UnidadesL and UnidadesF.
#pragma once

#include "model/FamiliaPerfilEstruc.h"
#include "entities/Material.h"

#include <memory>
#include <string>
#include <vector>

class Biblioteca {
public:
    // Reads the material library; sets the units from its root. Returns the
    // number of materials (at least 1), or -1 after a message.
    int LeeArchivoMateriales(const std::string& ruta);
    // Reads the profile library, whose length unit must equal the one the
    // materials set. Returns the number of families (at least 1), or -1
    // after a message.
    int LeeArchivoPerfiles(const std::string& ruta);
    // Converts every value to the length unit nuevaL and force unit nuevaF.
    void CambiaUnidades(int nuevaL, int nuevaF);
    // The first material whose Nombre begins the given name; null when none.
    Material* BuscaMaterial(const std::string& nombre) const;

    std::vector<std::unique_ptr<FamiliaPerfilEstruc>> ListaFamilias;
    std::vector<std::unique_ptr<Material>> ListaMateriales;
    int UnidadesL = 1;  // 0 mm, 1 cm, 2 m
    int UnidadesF = 1;  // 0 N, 1 kg, 2 Tm
};
