<?xml version="1.0" encoding="UTF-8"?>
<!-- A user's own template of the simplest kind: it names a few elements and lets XSLT's built-in
     rules copy the text of everything else. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/">
    <html><body><xsl:apply-templates/></body></html>
  </xsl:template>
  <xsl:template match="Elder">
    <h2><xsl:value-of select="@Name"/> <xsl:value-of select="@Group"/></h2>
    <xsl:apply-templates/>
  </xsl:template>
  <xsl:template match="Calendar | Month[@Month]">
    <h3><xsl:value-of select="@Month"/></h3>
    <xsl:apply-templates/>
  </xsl:template>
  <xsl:template match="Publisher">
    <p><xsl:value-of select="@Name"/>: <xsl:for-each select="Weeks/Week"><xsl:value-of select="@Day"/> </xsl:for-each></p>
  </xsl:template>
  <xsl:template match="Family">
    <p><xsl:apply-templates/></p>
  </xsl:template>
</xsl:stylesheet>
