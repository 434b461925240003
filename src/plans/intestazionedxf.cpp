/*
 * Supplies the constant opening of each DXF file as an ordered list of group-code and value lines.
 * The order is the file's own structure: every SECTION and TABLE pair opens a part that a later
 * ENDSEC or ENDTAB closes. The last section, ENTITIES, is left open on purpose, since the
 * drawing's records follow directly after it.
 */
#include "plans/intestazionedxf.h"

namespace plans {

const std::vector<CoppiaDxf>& IntestazioneDxf()
{
    // Built at the first call and then shared by reference; the pairs point to string literals,
    // which last as long as the program. Blanks are part of the text. A layer added below also
    // needs the LAYER table's group 70 raised, from 8 to 9 for one more. Group 62 is the layer's
    // colour, which the viewer reads back: MURI gets 2, ASSI 1.
    static const std::vector<CoppiaDxf> coppie = {
        {"  0", "SECTION"},  {" 2", "HEADER"},
        {" 9", "$EXTMIN"},   {" 10", "-50000"},   {" 20", "-50000"},
        {"9", "$EXTMAX"},    {" 10", " 10000"},   {" 20", " 15000"},
        {" 9", "$LTSCALE"},  {" 40", " 10"},
        {" 9", "$VIEWCTR"},  {" 10", " 1000"},    {" 20", " 1000"},
        {" 9", "$VIEWSIZE"}, {" 40", " 10000"},
        {" 0", "ENDSEC"},
        {" 0", "SECTION"},   {" 2", "TABLES"},
        {" 0", "TABLE"},     {" 2", "LTYPE"},     {" 70", " 2"},
        {" 0", "LTYPE"},     {" 2", "CONTINUOUS"}, {" 70", " 64"}, {" 3", "Linea CONTINUA"},
        {" 72", " 65"},      {" 73", " 0"},       {" 40", " 0.0"},
        {" 0", "LTYPE"},     {" 2", "HIDDEN"},    {" 70", " 64"},  {" 3", "TRATTEGG"},
        {" 72", " 65"},      {" 73", " 2"},       {" 40", " 4"},   {" 49", " 1.6"}, {" 49", "-2.4"},
        {" 0", "ENDTAB"},
        // The table declares the eight layers it holds.
        {" 0", "TABLE"},     {"2", "LAYER"},      {"70", "8"},
        {"0", "LAYER"},      {"2", "MURI"},       {"70", "0"},     {"62", "2"},     {"6", "CONTINUOUS"},
        {"0", "LAYER"},      {" 2", "05"},        {" 70", " 0"},   {" 62", " 5"},   {" 6", "CONTINUOUS"},
        {" 0", "LAYER"},     {" 2", "ASSI"},      {" 70", " 0"},   {" 62", " 1"},   {" 6", "HIDDEN"},
        {" 0", "LAYER"},     {" 2", "NODI"},      {" 70", " 0"},   {" 62", " 1"},   {" 6", "HIDDEN"},
        {" 0", "LAYER"},     {" 2", "NASCOSTO"},  {" 70", " 0"},   {" 62", " 2"},   {" 6", "HIDDEN"},
        {" 0", "LAYER"},     {" 2", "BUCO"},      {" 70", " 0"},   {" 62", " 3"},   {" 6", "CONTINUOUS"},
        {" 0", "LAYER"},     {" 2", "QUOTE"},     {" 70", " 0"},   {" 62", " 2"},   {" 6", "CONTINUOUS"},
        {" 0", "LAYER"},     {" 2", "TESTO"},     {" 70", " 0"},   {" 62", " 3"},   {" 6", "CONTINUOUS"},
        {" 0", "ENDTAB"},
        {" 0", "ENDSEC"},
        {" 0", "SECTION"},   {" 2", "BLOCKS"},
        {" 0", "ENDSEC"},
        {" 0", "SECTION"},   {" 2", "ENTITIES"},
    };
    return coppie;
}

}  // namespace plans
