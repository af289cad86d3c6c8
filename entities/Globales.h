// Process-wide constants and settings of the element library: the element type
// codes, the tag names of the model file's entities, and the number of points
// of the internal-force and deflection diagrams.
#pragma once

// Type code of each element class, stored in Elemento::Tipo and compared exactly.
inline constexpr char TipoBA2[] = "BA2";
inline constexpr char TipoBA3[] = "BA3";
inline constexpr char TipoREGX[] = "REGX";
inline constexpr char TipoREGY[] = "REGY";
inline constexpr char TipoREGZ[] = "REGZ";
inline constexpr char TipoVI2EE[] = "VI2EE";
inline constexpr char TipoVI2EA[] = "VI2EA";
inline constexpr char TipoVI2ELAS[] = "VI2ELAS";
inline constexpr char TipoVI3EE[] = "VI3EE";

// Element names of the model file, shared by every reader and writer.
inline constexpr char TagNudo[] = "Nudo";
inline constexpr char TagMaterial[] = "Material";
inline constexpr char TagPerfil[] = "Perfil";
inline constexpr char TagElemento[] = "Elemento";
inline constexpr char TagLigadura[] = "Ligadura";
inline constexpr char TagHipotesis[] = "Hipotesis";
inline constexpr char TagGrupoHipotesis[] = "GrupoHipotesis";
inline constexpr char TagOpciones[] = "Opciones";
inline constexpr char TagFuerzaNudo[] = "FuerzaNudo";
inline constexpr char TagCargaBarra[] = "CargaBarra";
inline constexpr char TagDeformacion[] = "Deformacion";

// Points of every internal-force and deflection diagram (springs have one);
// 11 at start, then set from the initialisation file and the model's options.
extern int NumPuntosCalcuEsfu;
extern int NumPuntosCalcuDefor;

