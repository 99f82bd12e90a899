<?xml version="1.0" encoding="UTF-8"?>
<!--
  Marshfield: the schedule of ElderlyInfirm-Schedule-v1.xsl with every elder's section on a page of its own, so
  that each sheet can be handed to the one it is for.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="ElderlyInfirm-Schedule-v1.xsl"/>
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:template name="further-style-sheets">
    <link rel="stylesheet" type="text/css" href="ElderlyInfirm-Schedule-v1_One-Per-Page.css"/>
  </xsl:template>
</xsl:stylesheet>
