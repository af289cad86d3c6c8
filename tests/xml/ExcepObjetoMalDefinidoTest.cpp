/*
 * Checks that the malformed-object error keeps its five texts as strings, turning integer
 * arguments into decimal text, and that both of its report methods show one OK box whose exact
 * text is compared. A MessageRecorder created before the boxes are shown gathers each one, so a
 * test reads the texts back in the order they were shown. The texts show the header with or
 * without a file name, the blanks left by empty members, and the cut at 200 characters per value.
 */
#include "xml/ExcepObjetoMalDefinido.h"

#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

TEST(ExcepObjetoMalDefinido, NumbersAreStoredAsDecimalText)
{
    const ExcepObjetoMalDefinido cinco("Perfil", "IPE 200", "Material", "S275", "no existe");
    // Both the id and the second reason are integers here; -12 checks that the sign survives the
    // conversion.
    const ExcepObjetoMalDefinido ambos("Elemento", 7, "Nudo", -12, "no existe");
    const ExcepObjetoMalDefinido id("Ligadura", 3, "Atributo", "Tipo", "incorrecto");
    // An empty id is kept as an empty string.
    const ExcepObjetoMalDefinido motivo("FuerzaNudo", "", "Nudo", 12, "no existe");
    // Each case binds one exception to the five texts it should hold, in member order: Entidad,
    // Id, Motivo1, Motivo2, Motivo3.
    struct Caso { const ExcepObjetoMalDefinido& e; const char* textos[5]; };
    const Caso casos[] = {
        {cinco, {"Perfil", "IPE 200", "Material", "S275", "no existe"}},
        {ambos, {"Elemento", "7", "Nudo", "-12", "no existe"}},
        {id, {"Ligadura", "3", "Atributo", "Tipo", "incorrecto"}},
        {motivo, {"FuerzaNudo", "", "Nudo", "12", "no existe"}},
    };
    for (const Caso& c : casos) {
        // The checks go through a copy, so the copy constructor must carry all five texts as well.
        const ExcepObjetoMalDefinido copia = c.e;
        EXPECT_EQ(copia.Entidad, c.textos[0]);
        EXPECT_EQ(copia.Id, c.textos[1]);
        EXPECT_EQ(copia.Motivo1, c.textos[2]);
        EXPECT_EQ(copia.Motivo2, c.textos[3]);
        EXPECT_EQ(copia.Motivo3, c.textos[4]);
    }
}

TEST(ExcepObjetoMalDefinido, ReportsInAnOkBox)
{
    MessageRecorder recorder;
    try {
        throw ExcepObjetoMalDefinido("CargaBarra", "", "Elemento", "", "no definido");
    } catch (ExcepObjetoMalDefinido e) {
        e.MuestraMensaje();
        // MuestraMensaje gives a header with no file name; MuestraMensajeArchivo puts the path
        // after "Error en archivo".
        e.MuestraMensajeArchivo("C:/obras/nave.xml");
    }
    ExcepObjetoMalDefinido("FuerzaNudo", "", "Nudo", 12, "no existe").MuestraMensajeArchivo("p.xml");
    ASSERT_EQ(recorder.Mensajes.size(), 3u);
    EXPECT_EQ(recorder.Mensajes[0].Texto,
              "Error en archivo\nEntidad err\xF3nea: \"CargaBarra \".  Se ignora.\nMotivo: Elemento  no definido");
    EXPECT_EQ(recorder.Mensajes[1].Texto, "Error en archivo C:/obras/nave.xml\nEntidad err\xF3nea: \"CargaBarra \"."
                                          "  Se ignora.\nMotivo: Elemento  no definido");
    EXPECT_EQ(recorder.Mensajes[2].Texto,
              "Error en archivo p.xml\nEntidad err\xF3nea: \"FuerzaNudo \".  Se ignora.\nMotivo: Nudo 12 no existe");
    // MB_TYPEMASK keeps only the button bits of the style, so any icon flags do not affect the
    // check.
    for (const auto& m : recorder.Mensajes)
        EXPECT_EQ(m.Tipo & MB_TYPEMASK, MB_OK);
    EXPECT_TRUE(recorder.Inesperados.empty());
}

TEST(ExcepObjetoMalDefinido, QuotesAtMostTheFirstCharactersOfEachText)
{
    // A value from a file of a million characters: the box quotes its first
    // 200 and "...", whichever member holds it; the error keeps it whole.
    const std::string largo(1000000, 'x');
    const std::string cita = std::string(200, 'x') + "...";
    MessageRecorder recorder;
    // A 201-character id is one over the limit and is cut like the million-character reason, while
    // the 200-character id shown below is quoted whole: a text of exactly 200 is not cut.
    const ExcepObjetoMalDefinido e("Elemento", std::string(201, 'x'), "Perfil", largo, "no existe");
    // The cut is made only in the box text; the member still holds every character.
    EXPECT_EQ(e.Motivo2, largo);
    e.MuestraMensajeArchivo("a.xml");
    ExcepObjetoMalDefinido("Perfil", std::string(200, 'x'), "Nodo", "PuntoTension", "desconocido").MuestraMensaje();
    ASSERT_EQ(recorder.Mensajes.size(), 2u);
    EXPECT_EQ(recorder.Mensajes[0].Texto, "Error en archivo a.xml\nEntidad err\xF3nea: \"Elemento " + cita +
                                              "\".  Se ignora.\nMotivo: Perfil " + cita + " no existe");
    EXPECT_EQ(recorder.Mensajes[1].Texto, "Error en archivo\nEntidad err\xF3nea: \"Perfil " + std::string(200, 'x') +
                                              "\".  Se ignora.\nMotivo: Nodo PuntoTension desconocido");
}
