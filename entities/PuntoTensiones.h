// One stress check point of a user section: its position from the centroid,
// the widths that carry shear there and the first moments of area of the part
// of the section beyond it. Owned by its profile.
#pragma once

namespace XMLUTIL { class NodeRef; }

class PuntoTensiones {
public:
    // Adds Y, AnchoZ, EstatZ, then Z, AnchoY and EstatY when they are not 0.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Reads a "PuntoTension" element; Y, AnchoZ and EstatZ are required.
    // Throws ExcepObjetoMalDefinido, also for a value that is not finite and
    // a negative width.
    void LeeXML(XMLUTIL::NodeRef nodo);

    double Y = 0.0;       // coordinate along the section's Y axis, length
    double Z = 0.0;       // coordinate along Z, length
    double AnchoY = 0.0;  // width along Y (shear in Z), length
    double AnchoZ = 0.0;  // width along Z (shear in Y), length
    double EstatY = 0.0;  // first moment about Y of the part beyond, length³
    double EstatZ = 0.0;  // first moment about Z of the part beyond, length³
};
